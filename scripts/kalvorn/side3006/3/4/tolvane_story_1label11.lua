local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……ずるい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなお返しをもらったら、来年のバレン\nタインは、もっと頑張るしかない)');","KWA();","NAM('$OWNER');","NAR('瓶の中の金平糖が鳴るのを聞きながら、私は\n真っ赤な顔で、歩き出した背中を追った。');","KWA();","EEN('NULL');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
