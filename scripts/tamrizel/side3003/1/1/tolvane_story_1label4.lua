local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、ここにいたんですね。');","KWA();","NAM('$OWNER');","NAR('縁側から下りてきたのは、この家の家主、\n$FIRSTNAMEである。');","KWA();","NAM('$OWNER');","NAR('手には櫛を持っている。わしの手入れに来た\nのだ。');","KWA();","NAM('$OWNER');","NAR('主は書物から顔を上げ、眼鏡を指で押し上げ\nた。');","KWA();","EEN('label5');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
