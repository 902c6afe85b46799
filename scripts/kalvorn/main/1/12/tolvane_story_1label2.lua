local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんにも、見えたんですか。');","KWA();","NAM('カルヴォルン');","MES('ああ。昨夜、居間で皆が足を取られた、あの\n揺らぎと同じだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(昨夜の……天井と床の区別がつかなくなっ\nた、あの感覚……)');","KWA();","EEN('label3');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
