local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('枕元に、何かがことりと置かれた。');","KWA();","NAM('オルラヴィン');","MES('これを、君に。僕の家に伝わるお守りだよ。');","KWA();","NAM('$OWNER');","NAR('額に、やわらかなものがふっと重なった。');","KWA();","NAM('オルラヴィン');","MES('元気でね。……さようなら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行かないで。目を開けて、そう言わなきゃ)');","KWA();","EEN('label21');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
