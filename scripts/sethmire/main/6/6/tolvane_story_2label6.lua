local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('見せてちょうだい。');","KWA();","NAM('ゼンブロート');","MES('『嵐の夜、城を売ったのは誰か』……。');","KWA();","NAM('ゼンブロート');","MES('例の特集の続きね。読者の食いつきは悪くな\nいと思うわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます！');","KWA();","NAM('ゼンブロート');","MES('ただし、憶測で書くのはだめよ。史料に当た\nりなさい。');","KWA();","NAM('ゼンブロート');","MES('通してあげる。そのかわり、中途半端なもの\nを出したら承知しないわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。必ず、いい記事にします。');","KWA();","EEN('label7');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
