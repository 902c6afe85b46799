local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('わっ！');","KWA();","NAM('$OWNER');","NAR('次の瞬間、私はベッドの上に、そっと下ろさ\nれていた。肩まで布団をかけられて、身動き\nもとれない。');","KWA();","EEN('label15');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
