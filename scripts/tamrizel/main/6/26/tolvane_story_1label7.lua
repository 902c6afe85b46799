local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct128.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その瞬間、目の前の景色が、ぐにゃりと歪ん\nだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(また、揺らぎ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今、何かが変わった。はっきりとわかる)');","KWA();","NAM('$OWNER');","NAR('歪みが収まると、タブレットの画面には、別\nの文字が並んでいた。');","KWA();","EEN('label8');"] ]]
function story_1100060026()
	setupResource(a)
	startScript(b)
end
story_1100060026()
