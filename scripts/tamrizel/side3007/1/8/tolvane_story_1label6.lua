local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お仕えして間もない頃、稽古で手を切ったと\nき、殿が御自ら布を巻いてくださいました。');","KWA();","NAM('$OWNER');","NAR('その声は静かで、どこか懐かしそうだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('優しい殿様だったんですね。');","KWA();","EEN('label7');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
