local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03e_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('湯を沸かしに来たんだけど、出直したほうが\nよさそうだね。');","KWA();","NAM('オルラヴィン');","MES('顔が赤いよ、$FIRSTNAME。それは火傷のせいだ\nけかな？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん！');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは笑いながら、ひらひらと\n手を振って出ていった。');","KWA();","EEN('label8');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
