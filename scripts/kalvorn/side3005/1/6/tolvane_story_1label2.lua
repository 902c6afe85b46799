local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('しくじったものなら、なおさら俺が食うても\n構わぬであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('構います！\u3000こんなもの、カルヴォルンさん\nには食べさせられません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(初めてのチョコが失敗作なんて、絶対に嫌\nだ)');","KWA();","EEN('label3');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
