local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('会社の件は、君のやり方で戦えばいい。俺は\nいつだって、君の味方だ。');","KWA();","NAM('セスマイア');","MES('負けそうになったら、遠慮なく呼べよ、\n$FIRSTNAMEちゃん。');","KWA();","NAM('セスマイア');","MES('……そうだ、いいもんがある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいもの、ですか？');","KWA();","EEN('label4');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
