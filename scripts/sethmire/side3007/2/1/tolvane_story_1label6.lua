local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_lg_m.png","chara/qk_02_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ほら、行こうぜ！');","KWA();","NAM('$OWNER');","NAR('差し出された手を取ると、セスマイアさんは\n私を引っ張って、土手を下りていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日は、手を引かれてばかりだな)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()
