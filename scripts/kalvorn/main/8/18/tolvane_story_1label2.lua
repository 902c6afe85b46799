local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f8a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('道の向こうがどういう所か、わかっておった\nのか。');","KWA();","NAM('カルヴォルン');","MES('ここは戦の世だ。先ほどのように、刃を向け\nられることもある。');","KWA();","NAM('$OWNER');","NAR('押し殺した声が、かすかに震えていた。');","KWA();","NAM('カルヴォルン');","MES('俺が間に合わなんだら、どうなっておったと\n思う。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ごめんなさい。');","KWA();","EEN('label3');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()
