local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ！');","KWA();","NAM('$OWNER');","NAR('崩れ落ちてくる本の山に、私はとっさに目を\nつぶった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
