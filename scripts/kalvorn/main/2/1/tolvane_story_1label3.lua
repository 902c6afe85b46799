local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('嵐の夜から数えて、二度目の朝が来た。');","KWA();","NAM('$OWNER');","NAR('昨日の午後は会社に顔を出したものの、仕事\nはほとんど手につかなかった。');","KWA();","NAM('$OWNER');","NAR('家に帰れば、四人の男の人たちが当たり前の\nような顔で待っている。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
