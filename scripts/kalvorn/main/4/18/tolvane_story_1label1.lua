local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct46.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('『のちに、その名はこの国の歴史に深く刻ま\nれることとなる』');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('この国の歴史に、刻まれる……？');","KWA();","NAM('榊');","MES('刷り上がった本が、一晩で書き換わるなんて\nあり得ない。');","KWA();","NAM('榊');","MES('教科書は、何年もかけて確かめたことしか載\nせないものなんだ。');","KWA();","NAM('榊');","MES('ゆうべ開いた時にはなかった一文が、今朝は\n載ってる。歴史のほうが変わったんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは、カルヴォルンさんたちがここにいる\nから……？');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
