local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_01ba_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あやつが、一刻も早くお前に会いたがってお\nる。早う支度をせよ、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい！');","KWA();","EEN('label7');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
