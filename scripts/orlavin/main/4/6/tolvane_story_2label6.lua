local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_03ca_sup.png","chara/qk_03_f9_sup.png"],"sounds":["sound/qk_03_04_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('これを聞くとね、不思議と痛みがすうっと引\nいていったよ。');","KWA();","NAM('$OWNER');","NAR('耳元でささやく声は、子守唄のように穏やか\nだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も子どもの頃、祖母に同じようなおまじな\nいをしてもらいました。');","KWA();","STO('0');","EEN('label7');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
