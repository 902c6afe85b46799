local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('嵐の夜、裏の門を開けて敵を城に入れる。宛\n先は、敵方の大将。');","KWA();","NAM('カルヴォルン');","MES('日付は、我らが消えた、あの嵐の夜か。');","KWA();","NAM('カルヴォルン');","MES('貴様が、城を売ったと申すのだな。');","KWA();","EEN('NULL');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
