local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g36_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('飲み物を買って戻ると、近くの女の人たちが\nこちらをちらちら見ていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、見られてる……)');","KWA();","NAM('$OWNER');","NAR('視線の先は、もちろん私の隣だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、目立ちますね。');","KWA();","EEN('label8');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
