local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('飛び起きた$FIRSTNAMEの額が、俺の額にまとも\nにぶつかった。');","KWA();","NAM('$OWNER');","NAR('ごつん、と鈍い音が部屋に響く。');","KWA();","EEN('label29');"] ]]
function story_3300200010001()
	setupResource(a)
	startScript(b)
end
story_3300200010001()
