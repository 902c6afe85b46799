local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('部屋を出ようと立ち上がった私の手首を、タ\nムリゼルさんがそっとつかんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(え……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(手、離してくれない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしたんだろう)');","KWA();","NAM('$OWNER');","NAR('振り返ると、夕日を背にしたあの人が、まっ\nすぐに私を見ていた。');","KWA();","EEN('label3');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
