local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('大急ぎで着替えて髪をまとめ、鏡の前で一つ\n深呼吸をする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よし。今日こそ、ちゃんと仕事しなきゃ)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
