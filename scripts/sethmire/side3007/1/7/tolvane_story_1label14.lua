local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('それぞれの手に盃や湯のみが行き渡ると、カ\nルヴォルンさんが高々と盃を掲げた。');","KWA();","NAM('$OWNER');","NAR('乾杯の声が重なって、桜の下の宴が始まる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いただきます。……ん、この卵焼き、ふわふ\nわでおいしい！');","KWA();","NAM('$OWNER');","NAR('お重の料理はどれも優しい味で、箸が止まら\nない。');","KWA();","NAM('$OWNER');","NAR('見上げれば桜、隣にはにぎやかな笑い声。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなに楽しいお花見、子どもの頃以来か\nも)');","KWA();","EEN('label15');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
