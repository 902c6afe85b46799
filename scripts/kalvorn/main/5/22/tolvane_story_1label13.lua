local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(宴って、どんな感じなんだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(商人や名のある人たちって、どんな人が来\nるのかな)');","KWA();","NAM('$OWNER');","NAR('原稿を打つ手を止めてぼんやりしていると、\n後ろから肩を叩かれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あ、いけない。仕事中だった)');","KWA();","NAM('$OWNER');","NAR('振り向くと、そこには榊さんが立っていた。');","KWA();","EEN('label14');"] ]]
function story_1100050022()
	setupResource(a)
	startScript(b)
end
story_1100050022()
