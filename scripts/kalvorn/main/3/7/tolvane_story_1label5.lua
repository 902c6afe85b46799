local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長はそれだけ告げると、持ち帰りのコー\nヒーを受け取って店を出ていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(話って、絶対にいい話じゃない……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……私、何かまずいことでもしました\nか。');","KWA();","EEN('label6');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
