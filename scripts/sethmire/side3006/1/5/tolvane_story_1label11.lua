local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おう！\u3000駅前の、でぱーとってとこに行くん\nだよな、$FIRSTNAMEちゃん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。あそこなら、なんでもそろってますか\nら。');","KWA();","NAM('セスマイア');","MES('迷子になるなよ？\u3000俺の手の届くところにい\nろ。');","KWA();","EEN('label12');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
