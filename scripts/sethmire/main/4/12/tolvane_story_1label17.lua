local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f3_up.png"],"sounds":["sound/qk_02_04_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('……なんだよ。急に黙るなって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だって、セスマイアさんまで黙っちゃうか\nら)');","KWA();","NAM('$OWNER');","NAR('朝の光の中で、私たちはしばらく、互いに目\nをそらしたまま立ちつくしていた。');","KWA();","STO('0');","EEN('NULL');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
