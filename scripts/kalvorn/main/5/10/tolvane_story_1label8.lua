local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('……この世の町は、どこまで行っても人ばか\nりだ。');","KWA();","NAM('カルヴォルン');","MES('名を上げるには、まず銭と、動かせる人手が\n要る。');","KWA();","EEN('label9');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
