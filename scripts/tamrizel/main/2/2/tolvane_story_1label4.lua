local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('仕方のない方だ。五分だけ待ちましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます……すう……');","KWA();","EEN('label5');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
