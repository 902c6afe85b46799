local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(片づけが終わったのに、タムリゼルさん、\nまだ部屋にいる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(落ちた本を、一冊ずつ眺めてるみたい……)');","KWA();","EEN('label2');"] ]]
function story_1100010016()
	setupResource(a)
	startScript(b)
end
story_1100010016()
