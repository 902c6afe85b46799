local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('よし、そろそろ取り込もうかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お日様をたっぷり吸って、ふかふかになっ\nてる)');","KWA();","NAM('$OWNER');","NAR('物干し竿にかけた布団を、一枚ずつ下ろして\nいく。');","KWA();","NAM('$OWNER');","NAR('両腕いっぱいに抱えると、前がほとんど見え\nなくなった。');","KWA();","EEN('label4');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
