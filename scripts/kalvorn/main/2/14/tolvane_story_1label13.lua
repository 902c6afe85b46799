local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('まあよい。次の時には、お前のほうから申し\n出るようになろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('なりません！');","KWA();","EEN('label14');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
