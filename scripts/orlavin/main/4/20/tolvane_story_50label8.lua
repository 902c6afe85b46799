local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g68_s004_t1.jpg","chara/qk_d_ospreth.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('オルラヴィン');","MES('十六で、殿からオスプレスの名を賜った。城\nでも指折りの名門だよ。');","KWA();","NAM('オルラヴィン');","MES('それからは、どこへ行ってもその名で呼ばれ\nた。');","KWA();","NAM('オルラヴィン');","MES('僕が何を言っても、何をしても、皆が見てい\nるのはオスプレスの名だった。');","KWA();","EEN('label9');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
