local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('どうだったかな。変なことを書いていないと\nいいんだけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごく嬉しいです。ありがとうございます。');","KWA();","NAM('オルラヴィン');","MES('よかった。じゃあ、$FIRSTNAMEの書き初めも見\nせてくれる？');","KWA();","EEN('label18');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
