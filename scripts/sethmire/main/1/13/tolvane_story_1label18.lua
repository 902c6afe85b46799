local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e1_4.jpg"],"sounds":["sound/qk_02_01_14.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('秘密かよ！\u3000ずるいなあ、聞いた俺が損した\nみたいじゃないか。');","KWA();","NAM('セスマイア');","MES('ま、いいや。そのうち、君の口から聞き出し\nてみせるさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……いつか本当に、聞き出されそう)');","KWA();","STO('0');","CSK('2');","EEN('NULL');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
