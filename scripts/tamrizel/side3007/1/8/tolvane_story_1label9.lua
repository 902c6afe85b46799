local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('かたじけない。これでまた包丁が握れます。');","KWA();","NAM('$OWNER');","NAR('白く包まれた指を見つめて、タムリゼルさん\nは小さく息をついた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今度は、よそ見しないでくださいね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よそ見の理由、私だったりして……なんて)');","KWA();","EEN('NULL');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
