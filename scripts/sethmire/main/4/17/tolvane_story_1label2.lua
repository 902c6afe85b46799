local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('この時代の本で、読んだんだ。自分の最期を\nね。');","KWA();","NAM('榊');","MES('俺は謀反の疑いをかけられて、君の命で討た\nれる。そう書いてあったよ。');","KWA();","EEN('label3');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
