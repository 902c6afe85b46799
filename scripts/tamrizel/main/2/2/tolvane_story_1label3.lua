local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f20_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('メザマシとやらは存じませんが、日はとうに\n昇っていますよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あと五分だけ、寝かせてください……');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('昨日はいろいろあって、もうくたくたなんで\nす……');","KWA();","EEN('label4');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
