local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(もうすぐ終業時間。タムリゼルさん、本当\nに迎えに来るのかな)');","KWA();","NAM('$OWNER');","NAR('夕方の総務部では、みんながそろそろ帰り支\n度を始めていた。');","KWA();","NAM('$OWNER');","NAR('伝票を片づけていると、先輩社員が、にこに\nこしながら近づいてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お疲れさまです。どうかしましたか？');","KWA();","EEN('label2');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
