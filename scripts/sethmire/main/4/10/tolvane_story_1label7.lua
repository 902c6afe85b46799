local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct211.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('セスマイア');","MES('落ち込んだときは、しゃぼん玉でも吹いて、\n空を見ろ。');","KWA();","NAM('セスマイア');","MES('いいか、よく聞けよ。君は一人じゃねえ。\n$FIRSTNAMEちゃんには、俺たちがいる。');","KWA();","NAM('セスマイア');","MES('帰ったら、うまい飯を頼む。セスマイア。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……セスマイアさん)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
