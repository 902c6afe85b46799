local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('四人は振り返らずに、天守のあった場所に建\nつ、小さな社の中へ入っていった。');","KWA();","NAM('$OWNER');","NAR('戸が閉まった瞬間、足元の地面が、大きく揺\nらいだ。');","KWA();","EEN('NULL');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
