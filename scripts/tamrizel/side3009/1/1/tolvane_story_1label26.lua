local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('とん、とん、と続く一定の調子が、じんわり\nとあたたかい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まるで、子どもを寝かしつけるみたいです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、すごく落ち着く……)');","KWA();","EEN('label27');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
