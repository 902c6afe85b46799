local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('胸がいっぱいになって、私は思わず目をそら\nした。');","KWA();","NAM('$OWNER');","NAR('そらした先で、榊さんと目が合う。湯のみを\n掲げて、にこりと笑ってくれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さん、見てたのかな……)');","KWA();","NAM('$OWNER');","NAR('照れ隠しに、私も小さく笑い返した――その\n時。');","KWA();","EEN('label8');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
