local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ba_lg_m.png","chara/qk_02_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おっ、$FIRSTNAMEちゃん！\u3000帰ってたのか！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん！');","KWA();","NAM('セスマイア');","MES('たった一人で走ってきたのか？\u3000えらいじゃ\nねえか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。セスマイアさんに教わったとおりに。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは、くしゃっと顔をほころば\nせた。');","KWA();","EEN('label9');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
