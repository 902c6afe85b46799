local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('お断りします。私はあなたの家来じゃありま\nせん。');","KWA();","NAM('カルヴォルン');","MES('ほう。この俺に面と向かって否と言うか。');","KWA();","NAM('カルヴォルン');","MES('面白い。ならば否と言えぬようになるまで、\nじっくり躾けてやろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(躾けるって……ますます話がこじれた気が\nする)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('とにかく、会社に電話だけさせてください！');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
