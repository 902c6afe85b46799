local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('($FIRSTNAMEよ、わしに聞かれても困る)');","KWA();","NAM('$OWNER');","NAR('わしは鼻を鳴らして答えた。娘は笑い、櫛を\nわしのたてがみに当てた。');","KWA();","NAM('馬');","MES('(うむ。やはり、この娘の手つきは心地よい)');","KWA();","NAM('$OWNER');","NAR('戦場を離れて久しいわしの毛並みは、娘の櫛\nで少しずつ艶を取り戻しつつある。');","KWA();","EEN('label11');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
