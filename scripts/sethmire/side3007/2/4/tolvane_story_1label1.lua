local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('見せてみな。あー、靴紐が根元からぷっつり\nだ。$FIRSTNAMEちゃん、足は痛めてねえか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('足は平気です。でも、これじゃ歩きにくいで\nすね。');","KWA();","EEN('label2');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
