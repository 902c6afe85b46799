local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('大急ぎで顔を洗って、動きやすい服に着替え\nる。');","KWA();","NAM('$OWNER');","NAR('窓の外から、セスマイアさんの鼻歌が聞こえ\nてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よし、行かなきゃ。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
