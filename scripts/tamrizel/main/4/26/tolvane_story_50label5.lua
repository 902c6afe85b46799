local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f4c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('少しは、気が晴れましたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。すごく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(不思議。あんなに落ち込んでたのが嘘みた\nい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、本当に、ありがとうござい\nます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人がそばにいてくれて、よかった)');","KWA();","EEN('label6');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
