local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('墨が乾いたら、額に入れて飾ろう。');","KWA();","NAM('$OWNER');","NAR('額まで、と驚く私に、オルラヴィンさんは当\n然のようにうなずいた。');","KWA();","NAM('オルラヴィン');","MES('大事なものは、ちゃんと飾らないとね。');","KWA();","NAM('$OWNER');","NAR('楽しそうなオルラヴィンさんにつられて、私\nも思わず笑ってしまった。');","KWA();","EEN('label27');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
