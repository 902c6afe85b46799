local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('彼奴は、見目よき物より、心のこもった物を\n好む男だ。');","KWA();","NAM('カルヴォルン');","MES('城でも、下の者が握った不格好な握り飯を、\n誰より喜んで食っておった。');","KWA();","NAM('カルヴォルン');","MES('家主、お前が手ずから作れ。それがいちばん\n効くであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。やってみます！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(手作りのビターチョコ。……受け取ってく\nれるといいな)');","KWA();","EEN('NULL');"] ]]
function story_3300500010002()
	setupResource(a)
	startScript(b)
end
story_3300500010002()
