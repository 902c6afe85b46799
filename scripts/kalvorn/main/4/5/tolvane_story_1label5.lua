local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg","chara/qk_01e_sup.png","chara/qk_01_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('おい！\u3000しっかりせよ！');","KWA();","NAM('$OWNER');","NAR('崩れかけた体を、強い腕が受け止めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……すみません。急に目の前が回って、体を\n起こしていられなくて。');","KWA();","EEN('label6');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
