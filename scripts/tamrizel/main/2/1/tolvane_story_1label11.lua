local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('夜更けに、うなされる声が聞こえたのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、私が？\u3000全然覚えていません……。');","KWA();","NAM('タムリゼル');","MES('ひどく苦しそうなお声でした。放ってはおけ\nません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私のこと、心配してくれてたんですね。あり\nがとうございます。');","KWA();","NAM('タムリゼル');","MES('礼には及びません。屋敷の主を守るのも、務\nめのうちです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(務め、か。それでも、ちょっと嬉しいかも)');","KWA();","EEN('label12');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
