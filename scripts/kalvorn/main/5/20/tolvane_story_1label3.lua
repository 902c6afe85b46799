local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_01bb_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('この世で名を上げるには、まず人を知らねば\nならぬ。');","KWA();","NAM('カルヴォルン');","MES('ゆえに、近く宴を開く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('宴、ですか？');","KWA();","NAM('カルヴォルン');","MES('この町の商人や、名のある者を招く。差配は\n軍師殿に任せた。');","KWA();","NAM('カルヴォルン');","MES('お前も来い。');","KWA();","EEN('label4');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
