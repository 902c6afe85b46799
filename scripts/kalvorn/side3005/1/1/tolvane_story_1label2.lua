local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('二月のある休日。居間のこたつで、私はいつ\nの間にかうとうとしていたらしい。');","KWA();","NAM('$OWNER');","NAR('外から響いた大きな物音に、はっと顔を上げ\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何……？');","KWA();","EEN('label3');"] ]]
function story_3300500010001()
	setupResource(a)
	startScript(b)
end
story_3300500010001()
